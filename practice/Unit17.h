#pragma once
#include "TForm.h"

class TForm17 : public TForm {
    Q_OBJECT
protected:
    void design() override;
};
