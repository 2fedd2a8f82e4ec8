s#/[^ "]*/orvento-casuale-[0-9]+#CORPUS#g
s#orvento-casuale-[0-9]+#CORPUS#g
