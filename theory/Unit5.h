#pragma once
#include "TForm.h"

class TForm5 : public TForm {
    Q_OBJECT
protected:
    void design() override;
};
