#pragma once

namespace bench {

// The game thread's milliseconds for the order book of a user whose store payments were answered
// `answered` times before: each the median of many tries.
struct OrderBookCost {
    // One store purchase's order written down and then forgotten once answered.
    double purchase;
    double open;
};

OrderBookCost measureOrderBook(int answered);

} // namespace bench
