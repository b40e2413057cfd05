/*
 * Keeps the loaded characters in a map keyed by trimmed, lower-case name, which loading, lookup
 * and unloading share. Loading adds to the map only as its last step, so a failed load leaves the
 * set as it was and only records the reason.
 */
#include "platform/agent/AgentControl.h"

namespace agent {

AgentControl::AgentControl(QObject* parent) : QObject(parent) {}

AgentControl::~AgentControl() = default;

bool AgentControl::LoadCharacter(const QString& name, const QString& file)
{
    lastError_.clear();
    const QString key = name.trimmed().toLower();
    if (key.isEmpty()) {
        lastError_ = QStringLiteral("a character needs a name");
        return false;
    }
    if (characters_.count(key)) {
        lastError_ = QStringLiteral("the character %1 is already loaded").arg(name);
        return false;
    }
    std::optional<CharacterDefinition> definition = ReadCharacterFile(file, &lastError_);
    if (!definition)
        return false;
    if (definition->name.compare(name.trimmed(), Qt::CaseInsensitive) != 0) {
        lastError_ = QStringLiteral("the character file %1 holds the character %2, not %3")
                         .arg(file, definition->name, name);
        return false;
    }
    auto character = std::make_unique<Character>(name.trimmed(), std::move(*definition));
    // Queued, so the signal leaves after the window's mouse handler has returned; a receiver that
    // unloads the character would otherwise destroy that window inside its own event.
    connect(character.get(), &Character::DblClick, this, &AgentControl::DblClick, Qt::QueuedConnection);
    characters_.emplace(key, std::move(character));
    return true;
}

// The map keeps ownership: the pointer is dead after Unload.
Character* AgentControl::Characters(const QString& name) const
{
    const auto it = characters_.find(name.trimmed().toLower());
    return it == characters_.end() ? nullptr : it->second.get();
}

void AgentControl::Unload(const QString& name)
{
    const auto it = characters_.find(name.trimmed().toLower());
    if (it == characters_.end())
        return;
    it->second->Hide();
    characters_.erase(it);
}

} // namespace agent
