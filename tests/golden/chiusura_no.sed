s#/[^ "]*/esempi/#ESEMPI/#g
