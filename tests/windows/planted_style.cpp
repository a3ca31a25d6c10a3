// SPDX-FileCopyrightText: 2026 The authors of Группы слов
// SPDX-License-Identifier: GPL-3.0-or-later
// A style plugin that someone else put where Qt might look for plugins, under
// the name of the style the program uses on Windows: once loaded, it leaves a
// mark (the file PLANTED_PLUGIN_MARKER names) and makes no style.
#include <QFile>
#include <QStylePlugin>

namespace {

const bool marked = [] {
    QFile mark(qEnvironmentVariable("PLANTED_PLUGIN_MARKER"));
    return mark.open(QIODevice::WriteOnly) && mark.write("loaded\n") > 0;
}();

} // namespace

class PlantedStyle : public QStylePlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QStyleFactoryInterface_iid FILE "planted_style.json")
public:
    QStyle *create(const QString &) override { return nullptr; }
};

#include "planted_style.moc"
