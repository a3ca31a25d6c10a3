#pragma once
#include "TForm.h"

class TForm2 : public TForm {
    Q_OBJECT
protected:
    void design() override;
};
