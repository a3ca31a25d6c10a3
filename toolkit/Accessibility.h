#pragma once
// What the controls tell a screen reader beyond what Qt's own widgets say:
// windows are windows named by their caption, pictures are graphics named by
// their description, word labels can be pressed, and a marked (blue) word says
// that it is chosen.
#include <QString>

inline const QString ChosenDescription = QStringLiteral("выбрано");

// Registers the accessibility factory of the toolkit's controls.
void InstallAccessibility();
