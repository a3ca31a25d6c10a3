#pragma once
#include "TForm.h"

class TForm22 : public TForm {
    Q_OBJECT
protected:
    void design() override;
};
