SELECT F(G(1), (2), -X) FROM T;
