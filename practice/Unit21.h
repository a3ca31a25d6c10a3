#pragma once
#include "TForm.h"

class TForm21 : public TForm {
    Q_OBJECT
protected:
    void design() override;
};
