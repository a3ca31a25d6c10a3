#pragma once
#include "TForm.h"

class TForm10 : public TForm {
    Q_OBJECT
protected:
    void design() override;
};
