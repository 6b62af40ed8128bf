// A push button with a picture left of its caption. The picture comes from a
// bitmap holding two 16 x 16 pictures side by side, the normal one and the
// greyed one shown while the button is disabled; the colour of the bitmap's
// bottom-left pixel is drawn transparent.
#pragma once

#include "forms/button.h"

namespace forms {

class TBitBtn : public TButton {
public:
    explicit TBitBtn(const TControlArgs& args);
    ~TBitBtn() override;

protected:
    bool DrawItem(const DRAWITEMSTRUCT& item) override;

private:
    void DrawFace(HDC dc, const RECT& rect, bool pushed, bool disabled, bool focused);
    void DrawGlyph(HDC dc, int x, int y, int size, bool disabled);

    HBITMAP glyph_ = nullptr;
};

}  // namespace forms
