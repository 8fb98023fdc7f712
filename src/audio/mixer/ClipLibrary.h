// The clip groups of the resource folder "Audio": "step_grass_2" is the third variant of "step_grass", and a clip
// without a number after its last underscore is a group of its own. Variants never repeat back to back.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "settings/Namespaces.h"

namespace OstrelKethra::Client {

class ClipLibrary {
public:
    // Every clip of the resource folder.
    void LoadAll();
    void Add(AudioClipPtr clip);
    // Sorts each group's variants by the ordinal order of their names; call once after adding.
    void Seal();

    // The group of a clip name.
    static std::string_view GroupOf(std::string_view clipName);

    // Null when the group is missing. Picks any variant but the one picked last; the first pick is never the first.
    AudioClipPtr Pick(std::string_view group);
    bool Has(std::string_view group) const { return _clips.contains(group); }
    // Asks for every variant of the group to be made ahead of its first play.
    void Prepare(std::string_view group) const;
    const std::vector<AudioClipPtr>* Variants(std::string_view group) const;
    int GroupCount() const { return static_cast<int>(_clips.size()); }

private:
    std::map<std::string, std::vector<AudioClipPtr>, std::less<>> _clips;
    std::map<std::string, int, std::less<>> _lastPick;
};

}  // namespace OstrelKethra::Client
