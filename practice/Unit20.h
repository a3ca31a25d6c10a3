/*
 * Declares TForm20, a Qt form that builds its controls in design.
 */
#pragma once
#include "TForm.h"

class TForm20 : public TForm {
    Q_OBJECT
protected:
    void design() override;
};
