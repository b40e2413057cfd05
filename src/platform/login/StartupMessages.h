#pragma once

#include "platform/ui/Prompts.h"

#include <QStringList>

#include <functional>

namespace login {

// The message boxes of the start-up, kept so that a start-up that stops also says why on standard error: a station
// started from a terminal or a service manager shows the reason there too. While installed (ScopedPrompts) it
// passes every prompt on to the service that was current when it was made and keeps each message box's text.
class StartupMessages : public ui::PromptService {
public:
    // `writeLine` receives one line per message (standard error unless a test gives another).
    explicit StartupMessages(std::function<void(const QString&)> writeLine = {});

    // The start-up stopped: every message shown so far, one line each ("Title: text", line breaks made blanks).
    void Stopped();
    const QStringList& Shown() const { return shown_; }

    ui::Answer Message(const QString& text, ui::Buttons buttons, ui::Icon icon, const QString& title,
                       std::optional<ui::Answer> defaultButton = std::nullopt) override;
    std::optional<QString> Input(const QString& prompt, const QString& title, const QString& defaultText,
                                 std::optional<QPoint> screenTwips = std::nullopt) override;
    QString SaveFileName(const QString& title, const QString& filter, const QString& defaultName) override;
    QString OpenFileName(const QString& title, const QString& filter, const QString& defaultName) override;
    std::optional<QColor> PickColor(const QColor& initial, const QString& title) override;
    int ShowModal(QDialog& dialog) override;

private:
    ui::PromptService& next_;
    std::function<void(const QString&)> writeLine_;
    QStringList shown_;
};

// One line for standard error: "Title: text" with every line break made a blank.
QString StandardErrorLine(const QString& title, const QString& text);
// Writes the line and a line break to standard error at once.
void WriteToStandardError(const QString& line);

} // namespace login
