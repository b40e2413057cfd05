#pragma once

// The agent control: loads animated characters from character files (CharacterFile.h) and holds them by name.

#include "platform/agent/Character.h"

#include <QObject>
#include <QString>

#include <map>
#include <memory>

namespace agent {

class AgentControl : public QObject {
    Q_OBJECT
public:
    explicit AgentControl(QObject* parent = nullptr);
    ~AgentControl() override;

    // Loads the character file under that name. False (and LastError says why) when the file is missing,
    // unreadable or not a valid character file, when it holds a character of another name, or when a character
    // of that name is already loaded. Names are compared without regard to letter case.
    bool LoadCharacter(const QString& name, const QString& file);
    // The loaded character of that name; nullptr when none is loaded.
    Character* Characters(const QString& name) const;
    // Hides and releases the character; a name that is not loaded is ignored.
    void Unload(const QString& name);
    QString LastError() const { return lastError_; }

signals:
    // The user double-clicked a character; carries its name. It arrives once the double-click itself has been
    // handled, so a receiver may hide or unload the character.
    void DblClick(const QString& characterName);

private:
    std::map<QString, std::unique_ptr<Character>> characters_; // by lower-case name
    QString lastError_;
};

} // namespace agent
