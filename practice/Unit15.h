#pragma once
#include "TForm.h"

class TForm15 : public TForm {
    Q_OBJECT
protected:
    void design() override;
};
