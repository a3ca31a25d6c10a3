/*
 * A TForm subclass whose contribution is its own design() override.
 */
#pragma once
#include "TForm.h"

class TForm16 : public TForm {
    Q_OBJECT
protected:
    void design() override;
};
