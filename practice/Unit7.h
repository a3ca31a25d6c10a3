#pragma once
#include "TForm.h"

class TForm7 : public TForm {
    Q_OBJECT
protected:
    void design() override;
};
