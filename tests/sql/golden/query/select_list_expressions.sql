SELECT A, B X, C AS Y, T.C, S.T.C, COUNT(*) N, 'S', :B, -A, A || B, (A) FROM T
