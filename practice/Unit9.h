#pragma once
#include "TForm.h"

class TForm9 : public TForm {
    Q_OBJECT
protected:
    void design() override;
};
