/*
 * Splits a price text at its first colon and fills in the coin amount only when the whole value
 * parses as a number.
 */
#include "frontend/rewards/ShopPrice.h"

#include <charconv>

ShopPrice ShopPrice::Parse(std::string_view consume) {
    ShopPrice price;
    const std::size_t colon = consume.find(':');
    const std::string_view kind = consume.substr(0, colon);
    if (colon != std::string_view::npos) price.value = std::string(consume.substr(colon + 1));
    if (kind == "0")
        price.kind = ShopPriceKind::Money;
    else if (kind == "1")
        price.kind = ShopPriceKind::Coin;
    else if (kind == "2")
        price.kind = ShopPriceKind::Advert;
    if (price.kind != ShopPriceKind::Coin) return price;
    int coins = 0;
    const char* end = price.value.data() + price.value.size();
    const auto [ptr, ec] = std::from_chars(price.value.data(), end, coins);
    // The ptr check refuses trailing text: "1:30x" parses 30 but stops before the x, so coins
    // stays empty.
    if (!price.value.empty() && ec == std::errc() && ptr == end) price.coins = coins;
    return price;
}
