#pragma once
#include "TForm.h"

class TForm6 : public TForm {
    Q_OBJECT
protected:
    void design() override;
};
