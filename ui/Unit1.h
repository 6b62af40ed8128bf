// The main window: the description, its options, the variable editor and
// list, and the finished description. Its layout is Unit1.form; this class
// holds the handlers.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "descr/description_check.h"
#include "forms/bit_btn.h"
#include "forms/check_box.h"
#include "forms/edit.h"
#include "forms/form.h"
#include "forms/group_box.h"
#include "forms/label.h"
#include "forms/list_box.h"
#include "forms/main_menu.h"
#include "forms/memo.h"
#include "ui/Unit1_members.h"
#include "ui/hint/hint_window.h"

class TForm1 : public forms::TForm {
public:
    explicit TForm1(HWND owner);

    // The controls, menu items and handlers Unit1.form names (Unit1_members.h).
    UNIT1_FIELDS(LORVANE_DECLARE_FIELD)
    UNIT1_HANDLERS(LORVANE_DECLARE_HANDLER)

    static const forms::TBindingTable& Bindings();

    // The finished line as the game draws it, over the result box.
    const hint::THintWindow& DescrHint() const { return *descrHint_; }

private:
    // The finished line into the result box and its hint, its size and the
    // count of its problems into the box's caption.
    void ShowResult(std::string line, std::vector<descr::TDescrProblem> problems);
    // An empty result box under its plain caption, and no hint.
    void ShowNoResult();

    std::string totalDescrCaption_;  // the result box's caption while it holds no result
    std::unique_ptr<hint::THintWindow> descrHint_;
};

extern TForm1* Form1;
