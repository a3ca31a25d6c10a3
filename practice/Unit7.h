#pragma once
// The phrase exercise: homonyms on the left (вид), one polysemous word on the right (сжать).
#include "TControls.h"
#include "TForm.h"

#include <array>

class TForm7 : public TForm {
    Q_OBJECT
public:
    TLabel *Label1 = nullptr;
    TLabel *Label2 = nullptr;
    TLabel *Label3 = nullptr;
    TImage *Image1 = nullptr;
    TCheckBox *CheckBox1 = nullptr;
    TCheckBox *CheckBox2 = nullptr;
    TCheckBox *CheckBox3 = nullptr;
    TCheckBox *CheckBox4 = nullptr;
    TCheckBox *CheckBox5 = nullptr;
    TCheckBox *CheckBox6 = nullptr;
    TBitBtn *BitBtn1 = nullptr;

    void BitBtn1Click();

    // The ticks of CheckBox1 to CheckBox6, in that order.
    using Ticks = std::array<bool, 6>;
    // Two answers are accepted: "Усталый вид" with either of the other two
    // вид phrases, and on the right the two figurative senses of сжать.
    static constexpr Ticks FirstKey = {true, false, true, true, true, false};
    static constexpr Ticks SecondKey = {false, true, true, true, true, false};

protected:
    void design() override;

private:
    Ticks ticks() const;
};
