// Starts the program's windows as start-up does, for each test, and ends them.
#pragma once

#include <gtest/gtest.h>

#include "described_form.h"
#include "forms/application.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui_driver.h"

class WindowTest : public testing::Test {
protected:
    void SetUp() override {
        auto& application = forms::Application();
        application.Initialize();
        application.SetTitle("Lorvane");
        Form1 = &application.CreateForm<TForm1>();
        aboutForm = &application.CreateForm<TaboutForm>();
        Form1->Show();
        uitest::Pump();
    }

    void TearDown() override {
        forms::Application().DestroyForms();
        uitest::Pump();
        Form1 = nullptr;
        aboutForm = nullptr;
    }

    // The windows' descriptions, as the program reads them.
    static formdesc::TComponentSettings MainDescription() { return uitest::ProgramForm(L"UNIT1"); }
    static formdesc::TComponentSettings AboutDescription() { return uitest::ProgramForm(L"UNIT2"); }
};
