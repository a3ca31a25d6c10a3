/*
 * Declares a page that supplies its contents by overriding design().
 */
#pragma once
#include "TForm.h"

class TForm3 : public TForm {
    Q_OBJECT
protected:
    void design() override;
};
