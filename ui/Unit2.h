// The About box: product line, credits and two links.
#pragma once

#include "platform/widgets/controls/Dialog.h"
#include "platform/widgets/system/ShellOpen.h"
#include "ui/ui_Unit2.h"

#include <utility>

class TAboutBox : public TDialog, public Ui::TAboutBox {
    Q_OBJECT

public:
    explicit TAboutBox(QWidget *parent = nullptr);
    ~TAboutBox() override;

    // Each hands its own label's text, as shown, to the open action.
    void Label1Click();
    void CommentsClick();

    // Replaces the desktop's open action; tests use it to watch what the links hand over.
    void setShellOpen(TShellOpen open) { m_shellOpen = std::move(open); }

protected:
    void showEvent(QShowEvent *event) override;

private:
    // The logo at the screen's device pixel ratio.
    void fitLogo();

    TShellOpen m_shellOpen = shellOpen;
};

// The one About box, shown modally from the main window.
extern TAboutBox *AboutBox;
