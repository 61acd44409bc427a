#pragma once
// The asset types of the traveller rules (regulations, their conditions and the generator),
// registered under the names their content files give in "type".

void RegisterTravellerAssetTypes();
