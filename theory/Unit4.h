/*
 * Declares the synonym page, which lays itself out in design().
 */
#pragma once
#include "TForm.h"

class TForm4 : public TForm {
    Q_OBJECT
protected:
    void design() override;
};
