/*
 * A form that adds its own design() to what TForm provides.
 */
#pragma once
#include "TForm.h"

class TForm18 : public TForm {
    Q_OBJECT
protected:
    void design() override;
};
