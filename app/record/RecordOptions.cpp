// SPDX-FileCopyrightText: 2026 The authors of Группы слов
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/record/RecordOptions.h"

#include <QSettings>
#include <QVariant>

#include <cstring>

namespace {

// Matches the bare option or the option with "=": "--report" and "--report=DIR" count, "--reports"
// does not. Once strncmp finds the name equal, argv[i] has at least length characters, so
// argv[i][length] is at worst its closing null.
bool hasOption(int argc, char **argv, const char *name)
{
    const size_t length = std::strlen(name);
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], name, length) == 0 && (argv[i][length] == '\0' || argv[i][length] == '='))
            return true;
    return false;
}

} // namespace

bool AsksForReport(int argc, char **argv)
{
    return hasOption(argc, argv, "--report");
}

bool ReportToFilesOnly(int argc, char **argv)
{
    return hasOption(argc, argv, "--csv") || hasOption(argc, argv, "--pdf");
}

QString CleanName(const QString &text)
{
    QString clean;
    // Each such character becomes a space instead of vanishing, so that a tab between two words
    // does not join them. The length is cut after the squeezing, so runs of spaces do not use up
    // the 200.
    for (const QChar c : text)
        clean += c.category() == QChar::Other_Control || c.category() == QChar::Other_Format ||
                         c.category() == QChar::Separator_Line || c.category() == QChar::Separator_Paragraph
                     ? QChar(' ')
                     : c;
    return clean.simplified().left(200);
}

RecordOptions ParseRecordOptions(const QStringList &arguments)
{
    RecordOptions o;
    const std::pair<QString, QString *> names[] = {{"--results", &o.results}, {"--pupil", &o.pupil},
                                                   {"--class", &o.schoolClass}, {"--report", &o.report},
                                                   {"--csv", &o.csv}, {"--pdf", &o.pdf}};
    for (qsizetype i = 1; i < arguments.size(); ++i)
        for (const auto &[name, value] : names) {
            // An option given twice keeps its last value; a bare option at the very end has no
            // value to take and is ignored. "--class=5" gives mid(8), which is "5".
            if (arguments[i] == name && i + 1 < arguments.size())
                *value = arguments[++i];
            else if (arguments[i].startsWith(name + '='))
                *value = arguments[i].mid(name.size() + 1);
        }
    o.pupil = CleanName(o.pupil);
    o.schoolClass = CleanName(o.schoolClass);
    return o;
}

RecordOptions ReadRecordOptions(const QStringList &arguments)
{
    RecordOptions o = ParseRecordOptions(arguments);
#ifdef Q_OS_WIN
    const QString organisation = QStringLiteral("Группы слов");
#else
    const QString organisation = QStringLiteral("word-groups");
#endif
    // The user's file first, the system-wide one where it says nothing.
    const QSettings settings(QSettings::IniFormat, QSettings::UserScope, organisation, QStringLiteral("word-groups"));
    // Only empty values are filled, which is what puts the command line first; "--pupil=" with
    // nothing after it therefore counts as not given.
    auto fill = [&](QString &value, const char *key) {
        if (!value.isEmpty())
            return;
        // An unquoted value with a comma is read as a list.
        const QVariant v = settings.value(QLatin1String(key));
        value = v.typeId() == QMetaType::QStringList ? v.toStringList().join(QStringLiteral(", ")) : v.toString();
    };
    fill(o.results, "Results/Folder");
    fill(o.pupil, "Results/Pupil");
    fill(o.schoolClass, "Results/Class");
    // Cleaned again because fill may have brought in raw text from the settings. The results
    // folder is left as written, since it is a path.
    o.pupil = CleanName(o.pupil);
    o.schoolClass = CleanName(o.schoolClass);
    return o;
}
