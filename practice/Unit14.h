#pragma once
#include "TForm.h"

class TForm14 : public TForm {
    Q_OBJECT
protected:
    void design() override;
};
