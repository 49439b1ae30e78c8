/*
 * Counts the living ResultsLeftOut objects, so with nested ones now() stays true until the last is
 * destroyed.
 */
#include <modelcore/ResultsLeftOut.h>

namespace {

int living = 0;

} // namespace

ResultsLeftOut::ResultsLeftOut() { ++living; }

ResultsLeftOut::~ResultsLeftOut() { --living; }

bool ResultsLeftOut::now() { return living > 0; }
