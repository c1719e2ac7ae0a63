#pragma once

namespace vmk {

/// A copy of the value under `key`, or else the neutral value of its type: 0, false or empty.
template <class Map>
typename Map::mapped_type lookUp(const Map& map, const typename Map::key_type& key) {
    const auto found = map.find(key);
    return found == map.end() ? typename Map::mapped_type{} : found->second;
}

} // namespace vmk
