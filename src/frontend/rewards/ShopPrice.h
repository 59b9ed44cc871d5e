// ShopPrice: a shop row's price read from its Consume text, "kind:value": "0" real money (shown, never
// bought), "1" coins (the value is a whole number), "2" one rewarded advert (the value, if any, unused).
#pragma once

#include <optional>
#include <string>
#include <string_view>

enum class ShopPriceKind { Money, Coin, Advert, None };

struct ShopPrice {
    ShopPriceKind kind = ShopPriceKind::None;
    // The text after the first colon; empty without one.
    std::string value;
    // The coin price; nothing unless the kind is Coin and the value is a whole number.
    std::optional<int> coins;

    // Any kind text but "0", "1" and "2" (or no text) is None.
    static ShopPrice Parse(std::string_view consume);
};
