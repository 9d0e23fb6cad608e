SELECT A || B, A | | B, A |/* between */| B FROM T;
