#pragma once
#include "TForm.h"

class TForm12 : public TForm {
    Q_OBJECT
protected:
    void design() override;
};
