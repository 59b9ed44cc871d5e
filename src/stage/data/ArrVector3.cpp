/*
 * Writes a vector as text, so 1.5, 2.5, 3.5 gives "(1.5,2.5,3.5)".
 */
#include "stage/data/ArrVector3.h"

#include "core/Format.h"

std::string ArrVector3::ToString() const {
    return Vantrel::Format("({0},{1},{2})", X, Y, Z);
}
