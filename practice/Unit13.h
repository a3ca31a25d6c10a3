#pragma once
#include "TForm.h"

class TForm13 : public TForm {
    Q_OBJECT
protected:
    void design() override;
};
