#pragma once
#include "TForm.h"

class TForm8 : public TForm {
    Q_OBJECT
protected:
    void design() override;
};
