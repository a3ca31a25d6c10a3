/*
 * Declares the TForm11 screen, a TForm that overrides design().
 */
#pragma once
#include "TForm.h"

class TForm11 : public TForm {
    Q_OBJECT
protected:
    void design() override;
};
