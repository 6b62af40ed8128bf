// Start-up: the application's title, the main window first (which makes it
// the main window), shown and painted before anything else is done; then the
// about window, hidden, and the message loop until the main window is closed.
#include <windows.h>

#include "forms/application.h"
#include "forms/win_text.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    try {
        auto& application = forms::Application();
        application.Initialize();
        application.SetTitle("Lorvane");
        Form1 = &application.CreateForm<TForm1>();
        application.ShowMainForm();
        aboutForm = &application.CreateForm<TaboutForm>();
        return application.Run();
    } catch (const std::exception& error) {
        // Only a broken build gets here: a form that does not match its class.
        MessageBoxW(nullptr, forms::WideFromUtf8(error.what()).c_str(), L"Lorvane", MB_OK | MB_ICONERROR);
        return 1;
    }
}
