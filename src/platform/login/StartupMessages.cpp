#include "platform/login/StartupMessages.h"

#include <QRegularExpression>

#include <cstdio>

namespace login {

QString StandardErrorLine(const QString& title, const QString& text)
{
    static const QRegularExpression breaks(QStringLiteral(R"(\s*[\r\n]+\s*)"));
    QString line = text.trimmed();
    line.replace(breaks, QStringLiteral(" "));
    return title.trimmed().isEmpty() ? line : title.trimmed() + QStringLiteral(": ") + line;
}

void WriteToStandardError(const QString& line)
{
    std::fprintf(stderr, "%s\n", line.toLocal8Bit().constData());
    std::fflush(stderr);
}

StartupMessages::StartupMessages(std::function<void(const QString&)> writeLine)
    : next_(ui::Prompts()), writeLine_(writeLine ? std::move(writeLine) : WriteToStandardError)
{
}

void StartupMessages::Stopped()
{
    for (const QString& line : shown_)
        writeLine_(line);
    shown_.clear();
}

ui::Answer StartupMessages::Message(const QString& text, ui::Buttons buttons, ui::Icon icon, const QString& title,
                                    std::optional<ui::Answer> defaultButton)
{
    shown_ << StandardErrorLine(title, text);
    return next_.Message(text, buttons, icon, title, defaultButton);
}

std::optional<QString> StartupMessages::Input(const QString& prompt, const QString& title, const QString& defaultText,
                                              std::optional<QPoint> screenTwips)
{
    return next_.Input(prompt, title, defaultText, screenTwips);
}

QString StartupMessages::SaveFileName(const QString& title, const QString& filter, const QString& defaultName)
{
    return next_.SaveFileName(title, filter, defaultName);
}

QString StartupMessages::OpenFileName(const QString& title, const QString& filter, const QString& defaultName)
{
    return next_.OpenFileName(title, filter, defaultName);
}

std::optional<QColor> StartupMessages::PickColor(const QColor& initial, const QString& title)
{
    return next_.PickColor(initial, title);
}

int StartupMessages::ShowModal(QDialog& dialog) { return next_.ShowModal(dialog); }

} // namespace login
