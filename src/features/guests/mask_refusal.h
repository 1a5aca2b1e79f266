#pragma once

class ApiException;

// The service refused an ID photo because of its Aadhaar number: it found none to cover
// ("mask_failed") or the whole number still shows ("mask_shows"). Such a photo may be covered by
// hand and sent again; any other refusal is an ordinary failure.
bool isMaskRefusal(const ApiException &error);
