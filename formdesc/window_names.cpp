// Checking a form description against the names of its window class.
#include "formdesc/window_names.h"

#include <algorithm>
#include <string>
#include <vector>

namespace formdesc {

namespace {

class TNameCheck {
public:
    TNameCheck(const TWindowNames& names, std::string_view file)
        : names_(names), file_(file), seen_(names.Fields.size()) {}

    void CheckForm(const TComponentSettings& form) {
        if (form.ClassName != names_.ClassName)
            Fail(form.Pos, "the form is of class " + form.ClassName + ", expected " + std::string(names_.ClassName));
        if (form.Name != names_.FormName)
            Fail(form.Pos, "the form is named " + form.Name + ", expected " + std::string(names_.FormName));
        CheckEvents(form);
        CheckObjects(form);
        for (std::size_t i = 0; i < names_.Fields.size(); ++i) {
            if (!seen_[i]) Fail(form.Pos, "the form has no object for the field " + std::string(names_.Fields[i].Name));
        }
    }

private:
    [[noreturn]] void Fail(TSourcePos pos, const std::string& message) const { throw TFormError(file_, pos, message); }

    void CheckObjects(const TComponentSettings& parent) {
        for (const TComponentSettings& object : parent.Children) {
            const auto field = std::find_if(names_.Fields.begin(), names_.Fields.end(),
                                            [&](const TFieldName& f) { return f.Name == object.Name; });
            if (field == names_.Fields.end()) Fail(object.Pos, "the window class has no field named " + object.Name);
            if (field->ClassName != object.ClassName)
                Fail(object.Pos, "the field " + object.Name + " is not of class " + object.ClassName);
            seen_[static_cast<std::size_t>(field - names_.Fields.begin())] = true;
            CheckEvents(object);
            CheckObjects(object);
        }
    }

    void CheckEvents(const TComponentSettings& object) const {
        for (const TEventSetting& event : object.Events) {
            if (std::find(names_.Handlers.begin(), names_.Handlers.end(), event.Handler) == names_.Handlers.end())
                Fail(event.Pos, "the window class has no handler named " + event.Handler);
        }
    }

    const TWindowNames& names_;
    std::string_view file_;
    std::vector<bool> seen_;  // by field: its object was found
};

}  // namespace

void CheckNames(const TComponentSettings& form, const TWindowNames& names, std::string_view file) {
    TNameCheck(names, file).CheckForm(form);
}

}  // namespace formdesc
