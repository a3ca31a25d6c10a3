#pragma once
#include "TForm.h"

class TForm19 : public TForm {
    Q_OBJECT
protected:
    void design() override;
};
