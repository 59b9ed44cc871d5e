// UrlDefine: the addresses of the maker's ranking and update-information endpoints and of a date endpoint on
// a test server in the local network. They are plain HTTP, so nothing may call them: no request of the game
// uses them.
#pragma once

namespace Vantrel {

struct UrlDefine {
    static constexpr const char* RankDataUrl = "http://www.quorvane.example/rank.php";
    static constexpr const char* UpdateInfoUrl = "http://www.quorvane.example/updateinfo.php";
    static constexpr const char* DateTimeUrl = "http://192.168.0.10:8081/getdate.php";
};

} // namespace Vantrel
