#pragma once

namespace velmora {

/// The ids by which the servers and the configuration know the brands. There is no brand 5.
struct BrandID {
    static constexpr int NONE = 0;
    static constexpr int MARLO = 1;
    static constexpr int TAVI = 2;
    static constexpr int BRENMOR = 3;
    static constexpr int DALTOR = 4;
    static constexpr int MARLO_PROFESSIONAL = 6;
};

} // namespace velmora
