/*
 * Maps the outcome of a group operation to the Russian sentence a player reads, choosing clan or
 * team wording by a flag. Limits are formatted in from the shared constants, so the texts follow
 * when those change.
 */
#include "shared/social/SocialRules.h"

#include <fmt/format.h>

namespace OstrelKethra::Shared::SocialRules {

std::string ResultText(GroupResult result, bool clan) {
    // The form that follows "в" in the sense of being in a group. Sentences that need another case
    // or an adjective spell out their own words below.
    const char* const inGroup = clan ? "клане" : "команде";
    switch (result) {
        case GroupResult::Ok: return {};
        case GroupResult::NotFound:
            return clan ? "Такого клана или игрока в нём нет" : "Такой команды или игрока в ней нет";
        case GroupResult::AlreadyMember: return fmt::format("Вы уже состоите в {}", inGroup);
        case GroupResult::NotMember: return fmt::format("Вы не состоите в {}", inGroup);
        case GroupResult::NotLeader: return "Это может только лидер";
        // Shows 20 for a clan and 4 for a team.
        case GroupResult::Full: return fmt::format("В {} нет мест ({})", inGroup, clan ? MaxClan : MaxTeam);
        case GroupResult::NoInvite: return "Приглашение уже недействительно";
        case GroupResult::Self: return "Нельзя выбрать себя";
        case GroupResult::Offline: return "Игрок не в сети";
        case GroupResult::AlreadyInvited: return "Приглашение уже отправлено";
        case GroupResult::TargetInGroup:
            return fmt::format("Игрок уже состоит в {}", clan ? "другом клане" : "другой команде");
        case GroupResult::BadName: return fmt::format("Название клана: {}–{} букв или цифр", MinClanName, MaxClanName);
        case GroupResult::BadTag: return fmt::format("Тег клана: {}–{} букв или цифр", MinTag, MaxTag);
        case GroupResult::NameTaken: return "Клан с таким названием уже есть";
        case GroupResult::TagTaken: return "Такой тег уже занят";
        case GroupResult::TooManyInvites: return "У игрока слишком много приглашений";
    }
    // Every named result returns above, so this catches only a value outside the enumeration.
    // Leaving out a default case lets compilers warn about a new result without a text.
    return fmt::format("Не получилось вступить в {}", clan ? "клан" : "команду");
}

}  // namespace OstrelKethra::Shared::SocialRules
