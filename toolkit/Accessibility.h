#pragma once
// What the controls tell a screen reader beyond what Qt's own widgets say:
// a screen is a dialog (the menu a window) named by its caption and described
// by what its labels say, in reading order, so that a screen reader reads the
// task as the screen opens; pictures are graphics named by their description;
// a word to click is a link, a word to choose a box ticked while it is marked
// (blue).
#include <QList>
#include <QString>

class QAbstractButton;
class QWidget;
class TLabel;

// Registers the accessibility factory of the toolkit's controls.
void InstallAccessibility();

// The labels that head a group of controls name each control of it: a screen
// reader hears "Верный друг: Точный" for the box "Точный" under "Верный друг:".
// The heading is then not read again with the screen's other labels.
void LabelGroup(const QList<TLabel *> &heading, const QList<QWidget *> &controls);

// A caption that goes on in labels to its right: the button is named by the
// whole sentence, and the labels are not read again with the screen's others.
void ContinueCaption(QAbstractButton *button, const QList<TLabel *> &rest);

// What a screen's labels say, in reading order, without those that head a group.
QString ScreenText(const QWidget *client);
