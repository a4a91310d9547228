#pragma once

namespace zindora::cli {

// Whether the tool ends its process without taking apart what it still holds. A project read
// for a build is hundreds of thousands of objects; freeing them one by one only to end the
// process costs a tenth of reading them. Every file is complete and closed when a command
// returns, and the output is flushed before the end. A build with address checks frees
// everything and ends normally, so that their leak check sees what a command really lost.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kQuickProcessEnd = false;
#elif defined(__has_feature)
inline constexpr bool kQuickProcessEnd = !__has_feature(address_sanitizer);
#else
inline constexpr bool kQuickProcessEnd = true;
#endif

}  // namespace zindora::cli
