#pragma once
#include "TForm.h"

class TForm23 : public TForm {
    Q_OBJECT
protected:
    void design() override;
};
